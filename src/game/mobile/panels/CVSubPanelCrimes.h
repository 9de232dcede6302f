#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class CrimeDisplayObject;

/// The crimes on offer, cheapest in nerve first, under the titles of their categories.
class CVSubPanelCrimes : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void showCrimes(const Value& crimes);
    void addTitle(std::string_view category);
    void addCrime(const Value& crime);
    void gradeCrimes();
    void removeCrimes();
    void commit(int crimeID);
    void showResult(const Value& crime);

    RowList<CrimeDisplayObject> _crimes;
};

} // namespace corvane
