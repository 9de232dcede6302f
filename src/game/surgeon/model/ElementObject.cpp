/*
 * Builds an element and its files from a record, and keeps one file as the current one. Selecting
 * a file raises its event, which comes back through onFileSelectedChanged to setCurrentFile, and
 * listeners then hear SELECTED_FILE_CHANGED. One ImageManager serves the thumbnail and the files'
 * pictures.
 */
#include "game/surgeon/model/ElementObject.h"

#include "framework/utils/ImageManager.h"
#include "game/surgeon/model/LazyImage.h"

#include <algorithm>

namespace corvane {

// The numbers are read before the record is moved away, because _record is declared after them.
ElementObject::ElementObject(Value record)
    : id(record["id"].toNumber()), layerid(record["layerid"].toNumber()), setid(record["setid"].toNumber()),
      tied_to(record["tied_to"].toNumber()), element_weight(record["element_weight"].toNumber()),
      _record(std::move(record)) {}

void ElementObject::construct() {
    _imageManager = create<ImageManager>();
    _thumbnail = create<LazyImage>(_imageManager, _record["thumbnail"].toText(), THUMBNAIL_SIZE,
                                   callback(this, &ElementObject::onThumbnailLoaded));
    for (const auto& file : _record["files"].items())
        if (file.isRecord())
            addFile(file);
    // The listener is attached by now, so this makes the first file current; setActiveFile relies
    // on that.
    if (!_files.empty())
        _files.front()->setSelected(true);
}

void ElementObject::addFile(const Value& record) {
    const auto& file = _files.emplace_back(create<ElementObjectFile>(record, _imageManager));
    file->addEventListener(ElementObjectFile::SELECTED_CHANGED, this, &ElementObject::onFileSelectedChanged);
}

const BitmapData& ElementObject::thumbnail() {
    return _thumbnail->pixels();
}

void ElementObject::loadThumbnail() {
    _thumbnail->load();
}

void ElementObject::setSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected)
        dispatchEvent(SELECTED_CHANGED);
}

Ref<ElementObjectFile> ElementObject::fileByID(double fileID) const {
    const auto found = std::ranges::find(_files, fileID, &ElementObjectFile::id);
    return found == _files.end() ? nullptr : *found;
}

// Only the current file is listened to for its picture, and the picture is fetched here only while
// the element is selected.
void ElementObject::setCurrentFile(const Ref<ElementObjectFile>& file) {
    if (_currentFile)
        _currentFile->removeEventListener(ElementObjectFile::IMAGE_LOADED, this, &ElementObject::onImageLoaded);
    _currentFile = file;
    file->addEventListener(ElementObjectFile::IMAGE_LOADED, this, &ElementObject::onImageLoaded);
    if (_selected)
        file->loadImage();
}

void ElementObject::setActiveFile(double fileID) {
    if (_files.empty())
        return;
    const auto file = fileByID(fileID);
    // Clearing the flag first makes the next line a real change even for the file that is already
    // current, so its event is raised again.
    _currentFile->setSelected(false);
    (file ? file : _files.front())->setSelected(true);
    setSelected(true);
    dispatchEvent(SELECTED_FILE_CHANGED);
}

void ElementObject::onFileSelectedChanged(const Event& event) {
    const auto file = refTo(static_cast<ElementObjectFile*>(event.target()));
    if (!file->selected())
        return;
    setCurrentFile(file);
    dispatchEvent(SELECTED_FILE_CHANGED);
}

void ElementObject::onImageLoaded() {
    if (_currentFile->selected())
        dispatchEvent(SELECTED_FILE_CHANGED);
}

} // namespace corvane
