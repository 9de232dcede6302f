#pragma once

#include "game/mobile/panels/content/CorvaneContentPanel.h"

namespace corvane {

class CrimeDisplayObject;

/// The list of crimes as a stand-alone screen. It loads them once.
class CrimePanel : public CorvaneContentPanel {
public:
    void init(const Ref<CorvaneApp>& app) override;
    void onShow() override;

protected:
    std::string className() const override;
    void onAMFData(const AMFLoaderEvent& reply) override;
    void userUpdated() override;

private:
    void showCrimes(const Value& crimes);
    void commit(int crimeID);

    Ref<SwipePaneScroll> _swipePane;
    std::vector<Ref<CrimeDisplayObject>> _crimes;
};

} // namespace corvane
