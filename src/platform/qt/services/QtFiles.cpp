/*
 * Serves file access through Qt. The constructor prepares the storage directory or throws, while
 * read() and write() report failure by their results. Reads are limited in size, and a write puts
 * the whole new file in place or leaves the old one as it was.
 */
#include "platform/qt/services/QtFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace corvane {
namespace {

// Inclusive: a file of exactly 16,777,216 bytes is still read.
constexpr qint64 MAX_FILE_SIZE = 16 << 20;
constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

QString native(const std::string& path) {
    return QString::fromStdString(path);
}

std::string prepareDirectory(const std::string& path) {
    const QDir directory(native(path));
    // A directory that exists already keeps its permissions. A new one needs the owner's execute
    // bit too, or nothing inside it could be reached.
    if (!directory.exists() && directory.mkpath("."))
        QFile::setPermissions(directory.path(), OWNER_ONLY | QFile::ExeOwner);
    if (!directory.exists() || !QFileInfo(directory.path()).isWritable())
        throw std::runtime_error("cannot use " + path + " as the data directory");
    // Must follow the check, since canonicalPath() is empty for a directory that does not exist.
    return directory.canonicalPath().toStdString();
}

} // namespace

QtFiles::QtFiles(const std::string& storageDirectory)
    : _directories{prepareDirectory(storageDirectory), QCoreApplication::applicationDirPath().toStdString(),
                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString()} {}

bool QtFiles::isDirectory(const std::string& path) const {
    return QFileInfo(native(path)).isDir();
}

bool QtFiles::exists(const std::string& path) const {
    return QFileInfo::exists(native(path));
}

std::optional<std::string> QtFiles::read(const std::string& path) const {
    QFile file(native(path));
    if (!QFileInfo(file).isFile() || file.size() > MAX_FILE_SIZE || !file.open(QFile::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so error() has to tell a cut-off file from a
    // whole one.
    return file.error() == QFile::NoError ? std::optional(bytes.toStdString()) : std::nullopt;
}

bool QtFiles::write(const std::string& path, std::string_view bytes) {
    QSaveFile file(native(path));
    // Flushed first: commit() overlooks a failure of its own flush, and would put half a file in place.
    return file.open(QFile::WriteOnly) && file.setPermissions(OWNER_ONLY) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() && file.commit();
}

void QtFiles::remove(const std::string& path) {
    QFile::remove(native(path));
}

} // namespace corvane
