#pragma once

#include "game/mobile/ReplyOutcome.h"
#include "game/mobile/views/me/ItemModal.h"

namespace corvane {

/// Some fields, and one button that makes one remote call. The reply closes the form, and its text is then shown.
class ItemForm : public ItemModal {
public:
    void onShow() override;
    void onHide() override;

protected:
    static constexpr double DEFAULT_LABEL_SIZE = 45;

    using Outcome = ReplyOutcome;

    /// `method` is a method of the "Mobile" service, without that prefix, which is also how its reply is named.
    explicit ItemForm(std::string_view method) : _method(method) {}

    void createButton(std::string_view name, std::string_view label, double labelSize = DEFAULT_LABEL_SIZE);
    /// The art's input field of that name. Tab visits the fields in the order in which they were added.
    Ref<TextField> addField(const std::string& name);
    Ref<TextField> addDigitsField(const std::string& name);
    static double amountIn(const Ref<TextField>& field);
    static void focusAndSelect(const Ref<TextField>& field);

    /// Runs after every edit. An override calls its base's.
    virtual void onFieldUpdate();
    virtual bool isValidFields() const = 0;
    /// The button was tapped, and no call of the form's method is on its way.
    virtual void submit() = 0;
    /// Makes the call under the loading overlay, with the session id before `params`.
    void send(std::string_view loadingText, Value::List params);

    /// The message keeps the close action that the panel under the form has given it for the same reply.
    virtual void closeWith(const Outcome& outcome);
    void onActionLost() override;

private:
    std::string fullMethod() const;
    void onButtonClicked();
    void onAMFData(const AMFLoaderEvent& reply);

    const std::string _method;
    Ref<TabButton> _button;
    int _fieldCount = 0;
};

} // namespace corvane
