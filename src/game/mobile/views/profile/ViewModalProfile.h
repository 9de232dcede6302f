#pragma once

#include "game/mobile/views/profile/ProfileModal.h"

namespace corvane {

class PlayerProfileStatus;
class ProfileStatsGeneral;
class ProfileStatsUser;
class RemoteImage;
class TextField;

/// One player, and all that can be done to them. It hears its replies whether it is shown or not.
class ViewModalProfile : public ProfileModal {
public:
    static constexpr ViewName<ViewModalProfile> VIEW_NAME{"modal_profile"};

    /// Loads the profile, and shows it when it has arrived.
    void setProfile(int profileID);

    /// A form that was opened from here brings the profile back with its record.
    void setParams(const Value::List& params) override;
    void onHide() override;

protected:
    void viewInitialized() override;

private:
    struct Relation;

    void createButtons();
    void addButton(std::string_view name, std::string_view label, std::string_view skin, double y, Callback onClick);

    void fill(const Value& profile);
    void showOnlineLook(bool isOnline);
    void addBuffs();
    void updateButtons();
    bool isOwnProfile() const;

    void changeLook();
    void signOut();
    void sendMail();
    void sendCash();
    void sendDiamonds();
    void sendMoney(const Value& item);
    void makeWayFor(MobileViewCorvane& form);
    void changeRelation(const Relation* relation, bool add);
    void invite();
    void kick();
    void confirmThenCall(const std::string& question, const std::string& loadingText, const char* method);
    void attack();

    void onReply(const AMFLoaderEvent& reply);
    void onProfileLoaded(const AMFLoaderEvent& reply);
    void onAttacked(const AMFLoaderEvent& reply);
    void onGangAnswer(const AMFLoaderEvent& reply);
    void onRelationChanged(const AMFLoaderEvent& reply, const Relation& relation, bool added);

    static const Relation FRIEND;
    static const Relation ENEMY;
    static const Relation BLOCKED;

    int _profileID = 0;
    std::string _profileName;
    Value _profile;
    /// The record whose relation was last asked to change. Another may be shown by the time of the reply.
    Value _changing;

    Ref<TextField> _txtName;
    Ref<RemoteImage> _portrait;
    Ref<PlayerProfileStatus> _playerStatus;
    Ref<ProfileStatsGeneral> _statsGeneral;
    Ref<ProfileStatsUser> _statsUser;
    const Ref<Sprite> _buffs = create<Sprite>();
};

} // namespace corvane
