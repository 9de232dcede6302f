/*
 * Gives the bank one tab class per currency: cash overrides onShow() because its description
 * depends on the user, while the diamond text is fixed and set once in construct().
 */
#pragma once

#include "game/mobile/panels/CVSubPanelBankGeneric.h"

namespace corvane {

/// The bank, with a tab for each currency.
class CVSubPanelBank : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

class CVSubPanelBankCash : public CVSubPanelBankGeneric {
public:
    CVSubPanelBankCash(const AppInfo& appInfo, int depth);

    void onShow(std::string_view savedHeader) override;
};

class CVSubPanelBankDiamonds : public CVSubPanelBankGeneric {
public:
    CVSubPanelBankDiamonds(const AppInfo& appInfo, int depth);

protected:
    void construct() override;
};

} // namespace corvane
