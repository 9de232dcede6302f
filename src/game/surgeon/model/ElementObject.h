#pragma once

#include "game/surgeon/model/ElementObjectFile.h"

namespace corvane {

/// One look that a layer offers, such as a hat, with its colour variants.
class ElementObject : public EventDispatcher {
public:
    static constexpr EventType<> THUMB_LOADED{"thumb_loaded"};
    static constexpr EventType<> SELECTED_CHANGED{"selected_changed"};
    /// Another file has become current, or the current file's picture has arrived.
    static constexpr EventType<> SELECTED_FILE_CHANGED{"selected_file_changed"};
    static constexpr double THUMBNAIL_SIZE = 67;

    explicit ElementObject(Value record);

    /// Starts the load, and is transparent until that ends.
    const BitmapData& thumbnail();
    void loadThumbnail();

    bool selected() const { return _selected; }
    void setSelected(bool selected);

    const std::vector<Ref<ElementObjectFile>>& files() const { return _files; }
    Ref<ElementObjectFile> fileByID(double fileID) const;
    /// None only for an element without files, which no layer holds.
    const Ref<ElementObjectFile>& currentFile() const { return _currentFile; }
    void setCurrentFile(const Ref<ElementObjectFile>& file);
    /// Selects the element with that file, or with its first when it has no such file.
    void setActiveFile(double fileID);

    const double id;
    const double layerid;
    const double setid;
    const double tied_to;
    const double element_weight;

protected:
    void construct() override;

private:
    void addFile(const Value& record);
    void onThumbnailLoaded() { dispatchEvent(THUMB_LOADED); }
    void onFileSelectedChanged(const Event& event);
    void onImageLoaded();

    Value _record;
    Ref<ImageManager> _imageManager;
    Ref<LazyImage> _thumbnail;
    std::vector<Ref<ElementObjectFile>> _files;
    Ref<ElementObjectFile> _currentFile;
    bool _selected = false;
};

} // namespace corvane
