/*
 * Follows a server call from its handler to its answer and has the ledger count at each stage.
 * What a check throws ends up as text in the list of faults, so a broken rule does not disturb the
 * call itself. The method's name is set before the handler and taken away with the answer.
 */
#include "stress/engine/Audit.h"

#include "platform/data/Credential.h"
#include "platform/services/Settings.h"
#include "stress/engine/Fault.h"

namespace corvane::stress {
namespace {

std::string decrypted(const remoting::Request& request, std::size_t argument) {
    return credential::decrypt(credential::urlDecode(request.arguments[argument].toText()), Settings().loginPassPhrase);
}

} // namespace

void Audit::beforeHandler(server::Call& call, const server::Method& method, server::Handler::Arguments arguments) {
    _method = method.name;
    note([&] { _ledger.open(call, method, arguments); });
}

void Audit::afterHandler(server::Call& call, bool succeeded) {
    if (succeeded)
        reached.insert(_method);
    note([&] { _ledger.close(call, succeeded); });
}

void Audit::onAnswer(const remoting::Request& request, const remoting::Reply& reply) {
    ++callCount;
    // Emptied here, so that a later call that never gets to a handler does not pass under this
    // name.
    lastMethod = std::exchange(_method, {});
    keepSecret(reply.body["params"]["session"]);
    keepSecret(reply.body["params"]["blockkey"]);
    if (request.method == "Mobile.register" && reply.body["status"].truthy() && decrypted(request, 1) == PASSWORD)
        players.push_back(decrypted(request, 0));
    if (request.method == "Mobile.init" || request.method == "Mobile.register")
        keepSecret(Value::list(request.arguments).at(1));

    note([&] {
        const std::string id = reply.body["requestID"].toText();
        insist(_requestIds.insert(id).second, "the request id " + id + " of " + request.method + " arrived twice");
        insist(!reply.isFault, "the client called " + request.method + ", which the server lacks");
        _ledger.checkReply(reply.body);
    });
}

void Audit::keepSecret(const Value& secret) {
    if (secret.truthy())
        secrets.insert({secret.toText(), credential::urlDecode(secret.toText())});
}

void Audit::note(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        // Takes any standard exception, so a query that fails during a count is noted as well as a
        // Fault.
        faults.emplace_back(error.what());
    }
}

} // namespace corvane::stress
