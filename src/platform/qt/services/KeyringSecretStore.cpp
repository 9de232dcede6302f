#include "platform/qt/services/KeyringSecretStore.h"

#include <QThread>
#include <qt6keychain/keychain.h>

namespace corvane {
namespace {

constexpr char SERVICE[] = "Corvane";
/// How many milliseconds a keyring that does not answer may hold up the end of the program.
constexpr int EXIT_PATIENCE = 1000;

} // namespace

KeyringSecretStore::KeyringSecretStore(std::string scope) : _scope(std::move(scope)) {}

KeyringSecretStore::~KeyringSecretStore() {
    if (!_thread)
        return;
    _thread->quit();
    // Destroying a thread that is still blocked would abort the program, so that one is left to the system.
    if (!_thread->wait(EXIT_PATIENCE))
        static_cast<void>(_thread.release());
}

/// `prepare` fills the job in and `answer` reads it, both on the thread. What `answer` returns runs on the main one.
template <class Job, class Prepare, class Answer>
void KeyringSecretStore::run(const std::string& name, Prepare prepare, Answer answer) {
    if (!_thread) {
        _thread = std::make_unique<QThread>();
        _worker = new QObject;
        _worker->moveToThread(_thread.get());
        QObject::connect(_thread.get(), &QThread::finished, _worker, &QObject::deleteLater);
        _thread->start();
    }
    const QString key = QString::fromStdString(name + " (" + _scope + ")");
    QMetaObject::invokeMethod(_worker, [=, worker = _worker, mainThread = _thread.get()] {
        auto* job = new Job(SERVICE, worker);
        job->setKey(key);
        job->setInsecureFallback(false);
        prepare(*job);
        QObject::connect(job, &QKeychain::Job::finished, [=] { QMetaObject::invokeMethod(mainThread, answer(*job)); });
        job->start();
    });
}

void KeyringSecretStore::read(const std::string& name, CallbackOf<const std::string&> onRead) {
    run<QKeychain::ReadPasswordJob>(
        name, [](auto&) {},
        [onRead](auto& job) { return std::bind_front(onRead, job.error() ? "" : job.textData().toStdString()); });
}

void KeyringSecretStore::write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) {
    run<QKeychain::WritePasswordJob>(
        name, [secret](auto& job) { job.setTextData(QString::fromStdString(secret)); },
        [onWritten](auto& job) { return std::bind_front(onWritten, job.error() == QKeychain::NoError); });
}

void KeyringSecretStore::remove(const std::string& name) {
    run<QKeychain::DeletePasswordJob>(
        name, [](auto&) {}, [](auto&) { return [] {}; });
}

} // namespace corvane
