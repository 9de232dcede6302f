#pragma once

#include <string>

namespace corvane {

class NetworkActivity;
class Platform;

/// Gives the platform this machine's services. None of them does any work before it is used.
/// Throws std::runtime_error when the storage directory cannot be used. `activity` must outlive the platform.
void installQtServices(Platform& platform, const std::string& storageDirectory, NetworkActivity& activity);

/// Drops the warnings that Qt itself prints. Only what ends the program is still shown.
void silenceQt();

} // namespace corvane
