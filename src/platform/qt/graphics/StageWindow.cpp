/*
 * Shows a stage in a raster window and passes input to it. A change on the stage asks for an
 * update; refresh then has the offscreen display paint, marks the changed areas, and paintEvent
 * copies the last frame to the window. Mouse positions go the other way, from window units through
 * pixels to stage coordinates. Input-method events and queries are answered for the focused text
 * field, which refresh keeps track of.
 */
#include "platform/qt/graphics/StageWindow.h"

#include "platform/display/KeyboardInput.h"
#include "platform/display/PointerInput.h"
#include "platform/display/TextField.h"
#include "platform/display/render/DamageTracker.h"
#include "platform/display/text/TextEditor.h"
#include "platform/qt/graphics/OffscreenDisplay.h"
#include "platform/qt/graphics/QtGeometry.h"
#include "platform/qt/graphics/QtKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

namespace corvane {
namespace {

/// Leaves room for the window's frame and the desktop's bars.
constexpr double SHARE_OF_SCREEN = 0.92;

class SystemClipboard final : public Clipboard {
public:
    std::string text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void setText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

Qt::CursorShape shapeOf(PointerInput::Cursor cursor) {
    switch (cursor) {
    case PointerInput::Cursor::Hand: return Qt::PointingHandCursor;
    case PointerInput::Cursor::Text: return Qt::IBeamCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

class StageWindow::Window final : public QRasterWindow {
public:
    explicit Window(Stage& stage) : _stage(stage), _display(stage) {
        const QSizeF design(stage.stageWidth(), stage.stageHeight());
        // The design is fitted into the usable screen, then held to its own size. On 1920 x 1080,
        // a 2000 x 1500 stage opens at 1325 x 994, while an 800 x 600 one is first scaled up and
        // then brought back to 800 x 600.
        const QSizeF fitted = design.scaled(QSizeF(screen()->availableSize()) * SHARE_OF_SCREEN, Qt::KeepAspectRatio);
        resize(fitted.boundedTo(design).toSize());
        setMinimumSize((design / 4).toSize());
        stage.keyboard().setClipboard(std::make_unique<SystemClipboard>());
        // requestUpdate leads to an UpdateRequest event, which runs refresh.
        stage.damage().onFirstChange = [this] { requestUpdate(); };
    }

    // The callback holds `this`, so it must go before the window does. The stage has to outlive
    // the window.
    ~Window() override { _stage.damage().onFirstChange = nullptr; }

protected:
    // refresh runs before the base class handles the event, so the painting that follows uses the
    // new frame. Input-method events end here.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::UpdateRequest: refresh(); break;
        case QEvent::Leave: _stage.pointer().leave(); break;
        case QEvent::InputMethod: takeComposition(static_cast<QInputMethodEvent&>(*event)); return true;
        case QEvent::InputMethodQuery: describeFocus(static_cast<QInputMethodQueryEvent&>(*event)); return true;
        default: break;
        }
        return QRasterWindow::event(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The frame is in physical pixels and the painter in logical ones. At a ratio of 2 the
        // scale of 0.5 puts each frame pixel on one screen pixel.
        painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        painter.drawImage(0, 0, _display.lastFrame());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            _stage.pointer().press(onStage(*event));
        else if (event->button() == Qt::BackButton)
            _stage.keyboard().press(Key::Back);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        _stage.pointer().move(onStage(*event));
        // The shape is read after the move, which may have changed what lies under the pointer.
        if (const auto shape = shapeOf(_stage.pointer().cursor()); shape != cursor().shape())
            setCursor(shape);
    }

    // Qt turns touches into mouse events.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // The release must reach the stage before a touch is lifted, as no pointer stays behind
        // once the finger is gone.
        _stage.pointer().release(onStage(*event));
        if (event->deviceType() == QInputDevice::DeviceType::TouchScreen)
            _stage.pointer().lift();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const Key key = keyOf(*event);
        // Holding Escape must not run through every screen and out of the game, nor Enter send a form many times.
        if (event->isAutoRepeat() && (key == Key::Escape || key == Key::Back || key == Key::Menu || key == Key::Enter))
            return;
        // The text goes along with the key, so a letter arrives as Key::Other with what it types.
        _stage.keyboard().press(key, event->modifiers() & Qt::ShiftModifier, event->text().toStdString());
    }

private:
    Point onStage(const QMouseEvent& event) const {
        // The view matrix maps the stage to physical pixels, so the event's logical position is
        // scaled up before the inverse is applied.
        const QPointF pixel = event.position() * devicePixelRatio();
        return _stage.viewMatrix().inverted().map(Point{pixel.x(), pixel.y()});
    }

    // Rounds outwards so that no changed pixel is missed: at a ratio of 2, pixels 3 to 5 are 1.5
    // to 2.5 in the window and become 1 to 3.
    QRect inWindow(const Rect& pixels) const {
        return toQt(Matrix::scaling(1 / devicePixelRatio(), 1 / devicePixelRatio()).map(pixels)).toAlignedRect();
    }

    void refresh() {
        const QSize pixels = size() * devicePixelRatio();
        // The size in pixels also changes when the window moves to a screen with another ratio.
        if (pixels != _display.lastFrame().size())
            _display.resize(pixels.width(), pixels.height(), devicePixelRatio());
        for (const Rect& area : _display.paint())
            update(inWindow(area));
        followFocus();
    }

    void followFocus() {
        const auto field = _stage.focus();
        // Runs at each refresh, so it must do nothing while the focus stays put; a reset would
        // break off a composition under way.
        if (field == _composingIn.lock())
            return;
        _composingIn = field;
        QGuiApplication::inputMethod()->reset();
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
        QGuiApplication::inputMethod()->setVisible(field != nullptr);
    }

    void takeComposition(const QInputMethodEvent& event) {
        // Committed text goes in before the new preedit text, which follows it. The caret may then
        // have moved, so the input method is told to ask for its place again.
        _stage.keyboard().type(event.commitString().toStdString());
        _stage.keyboard().compose(event.preeditString().toStdString());
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }

    void describeFocus(QInputMethodQueryEvent& query) const {
        const auto field = _stage.focus();
        query.setValue(Qt::ImEnabled, field != nullptr);
        if (!field)
            return;
        // From the field's own coordinates to the stage, on to pixels, and then to window units,
        // where the input method places its popup.
        const Rect caret = (_stage.viewMatrix() * field->globalMatrix()).map(field->editor()->caretRect());
        query.setValue(Qt::ImCursorRectangle, inWindow(caret));
        // Passwords are flagged so that an input method neither shows nor stores them.
        query.setValue(Qt::ImHints, field->displayAsPassword() ? int(Qt::ImhHiddenText | Qt::ImhSensitiveData) : 0);
    }

    Stage& _stage;
    OffscreenDisplay _display;
    // Weak, so that remembering the field doesn't keep it alive.
    Weak<TextField> _composingIn;
};

StageWindow::StageWindow(Stage& stage, const std::string& title) : _window(std::make_unique<Window>(stage)) {
    _window->setTitle(QString::fromStdString(title));
    _window->show();
}

// Defined here because the header only declares Window, and unique_ptr needs the full type to
// delete it.
StageWindow::~StageWindow() = default;

} // namespace corvane
