#pragma once

#include "game/block/windows/CVViewConfirmUpgrade.h"

namespace corvane {

/// The upgrade question as the phone shows it.
class ViewModalConfirmUpgrade : public CVViewConfirmUpgrade {
public:
    static constexpr ViewName<ViewModalConfirmUpgrade> VIEW_NAME{"modal_upgrade_confirmation"};

protected:
    void construct() override;
};

} // namespace corvane
