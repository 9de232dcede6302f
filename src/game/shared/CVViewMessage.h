#pragma once

#include "framework/utils/GenericButton.h"
#include "game/shared/CVViewSplash.h"

namespace corvane {

/// A modal with a text, and a close button if its art has one.
class CVViewMessage : public CVViewSplash {
protected:
    void construct() override {
        CVViewSplash::construct();
        modal = true;
        setStatus("");
        btnClose = optionalChild<GenericButton>("btnClose");
        if (btnClose)
            btnClose->init({}, callback(this, &CVViewMessage::hideMe));
    }

    Ref<GenericButton> btnClose;
};

} // namespace corvane
