#pragma once

#include "platform/display/KeyboardInput.h"
#include "platform/display/PointerInput.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"
#include "platform/qt/graphics/OffscreenDisplay.h"
#include "platform/qt/graphics/QtApplication.h"
#include "platform/qt/graphics/QtGraphicsBackend.h"

#include <gtest/gtest.h>

namespace corvane {

/// An empty 480 by 800 stage without a window, on a clock that is moved by hand.
class StageTest : public testing::Test {
protected:
    /// A callback that lives as long as the test, so its lambda may capture anything.
    template <class Function>
    auto call(Function function) {
        return callback(
            _owner,
            [function]<class... Args>(Object&, Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
                return function(std::forward<Args>(args)...);
            });
    }

    /// The colour on the screen at that device pixel.
    Color colorAt(int x, int y) { return display.frame().pixel(x, y) & 0xFFFFFF; }

    QtApplication application{QtApplication::Screen::None};
    QtGraphicsBackend backend;
    Clock clock;
    Ref<Stage> stage = create<Stage>(480, 800);
    OffscreenDisplay display{*stage};
    PointerInput& pointer = stage->pointer();
    KeyboardInput& keyboard = stage->keyboard();

private:
    Ref<Object> _owner = create<Object>();
};

} // namespace corvane
