#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class TextField;

/// The loading box as a modal, which also shows why a call failed. The game's screens use the app's overlay instead.
class ViewModalLoading : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewModalLoading> VIEW_NAME{"modal_loading"};

    void setContent(std::string_view message = "Loading...");

protected:
    void viewInitialized() override;

private:
    void onFailure(const AMFLoaderEvent& failure);

    Ref<TextField> _txtMessage;
};

} // namespace corvane
