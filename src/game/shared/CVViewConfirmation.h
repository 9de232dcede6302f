#pragma once

#include "game/shared/CVViewMessage.h"

namespace corvane {

/// A modal question. Each answer closes it first, so its callback can open another modal or the loading overlay.
class CVViewConfirmation : public CVViewMessage {
public:
    void setConfirmation(std::string_view text, Callback onConfirm, Callback onCancel = {});

protected:
    void construct() override;
    void accept() { closeWith(_onConfirm); }
    void cancel() { closeWith(_onCancel); }

private:
    void closeWith(Callback answer);

    Callback _onConfirm;
    Callback _onCancel;
};

} // namespace corvane
