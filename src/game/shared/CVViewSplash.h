#pragma once

#include "framework/common/views/View.h"
#include "platform/display/TextField.h"

namespace corvane {

/// A view with a status text. A subclass loads art that holds `txtStatus` before it calls construct().
class CVViewSplash : public View {
public:
    void setStatus(std::string_view text) { txtStatus->setText(text); }

protected:
    void construct() override {
        View::construct();
        txtStatus = child<TextField>("txtStatus");
        setStatus("Loading...");
    }

    Ref<TextField> txtStatus;
};

} // namespace corvane
