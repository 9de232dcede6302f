#pragma once

#include "game/mobile/views/profile/ProfileModal.h"

namespace corvane {

/// The outcome of an attack. A winner chooses here what becomes of the defender.
class ViewModalCombatResolution : public ProfileModal {
public:
    static constexpr ViewName<ViewModalCombatResolution> VIEW_NAME{"modal_combatresolution"};

    /// Takes the params of the reply to an attack.
    void initCombat(const Value& combatData);

    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void viewInitialized() override;
    void btnCloseClicked() override { hideMe(); }

private:
    /// The names of one side's pieces in the art.
    struct Side;

    void showFighter(const Side& side, const Value& fighter, double fullHealth);
    void showOutcome(bool won);
    void addChoices();
    void finalize(const char* choice, const char* textBeforeName, const char* textAfterName);

    static const Side ATTACKER;
    static const Side DEFENDER;

    Value _defender;
    Ref<Sprite> _blood;
    const Ref<Sprite> _choices = create<Sprite>();
};

} // namespace corvane
