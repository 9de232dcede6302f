#pragma once

#include "game/block/ViewBlockBuild.h"
#include "game/block/data/BlockData.h"
#include "game/mobile/views/GameScreen.h"

namespace corvane {

class AMFCallEvent;
class BlockActions;
class BlockService;
class CorvaneApp;

/// The city block as the game shows it: it loads the block each time it opens, and draws what the replies carry.
class ViewBlockCorvane : public ViewBlockBuild, public GameScreen {
public:
    static constexpr ViewName<ViewBlockCorvane> VIEW_NAME{"view_block"};

    void onShow() override;
    void onHide() override;
    /// Back to the BLOCK tab of the Places panel.
    void close() override;

    void amfUpdate(const AMFLoaderEvent& reply) override;
    void backTapped() override;
    void menuTapped() override;
    void reload() override;

    /// To be set before it is shown.
    std::string sessionId;

protected:
    void viewInitialized() override;
    void onSearchClosed() override;
    void collectAll() override;

private:
    CorvaneApp& app() const;
    void listenToApp();
    void onUserUpdated();
    void onPlayerChanged();
    void waitForBlock();
    void onBuildingComplete();
    void onCallEnded(const AMFCallEvent& event);

    // In ViewBlockReplies.cpp.
    void updatePlayerInfo(const Value& user);
    void setBlockData(const Value& params);
    void updateVisit(const AMFLoaderEvent& reply);
    void updateBlock(const Value& block);
    void updateMaxSize(const Value& block);
    void updateCollectAll(const Value& user);
    void showOutcome(const AMFLoaderEvent& reply);
    void showGathered(const AMFLoaderEvent& reply);

    BlockData _blockData;
    Ref<BlockService> _service;
    Ref<BlockActions> _actions;
    /// As the player searched for it. Empty when the reply that began the visit came after its call's time-out.
    std::string _visitedName;
    /// The request id of the visited block's reload, the client's own call, whose reply the visit still takes.
    std::string _visitReloadID;
};

} // namespace corvane
