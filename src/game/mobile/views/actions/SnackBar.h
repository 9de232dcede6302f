#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

#include <map>

namespace corvane {

class ImageLoader;
class PageIndicator;
class SnackBarDisplayObject;
class SwipePanePaginated;

/// The gym's strip of snacks, one to a page, with its page dots. It lies in the gym's coordinates.
class SnackBar : public Sprite {
public:
    using UseHandler = CallbackOf<const SnackBarDisplayObject&>;

    SnackBar(const Ref<ImageLoader>& imageLoader, UseHandler onUse)
        : _imageLoader(imageLoader), _onUse(std::move(onUse)) {}

    /// Starts over with these items, on the first page.
    void fill(const Value& items);
    /// Brings the rows up to date with these items, and stays on the page as far as it still exists.
    void reconcile(const Value& items);

protected:
    void construct() override;

private:
    void addRow(const Value& item);
    void removeRowsNotIn(const Value::List& items);
    void onRowsChanged();
    void onPurchased(const Event& event);

    const Weak<ImageLoader> _imageLoader;
    const UseHandler _onUse;
    Ref<Sprite> _noSnacks;
    Ref<SwipePanePaginated> _snackBarSwipePane;
    Ref<PageIndicator> _snackBarPageIndicator;
    std::map<int, Ref<SnackBarDisplayObject>> _snackBarItemsById;
};

} // namespace corvane
