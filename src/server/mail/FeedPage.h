#pragma once

#include "server/core/Arguments.h"

#include <algorithm>

namespace corvane::server {

/// One page of mail or events. Their replies do not say which page they hold, so one past the end stays empty instead
/// of becoming the last.
struct FeedPage {
    static constexpr Int SIZE = Page::USUAL_SIZE;

    FeedPage(Page page, Int total) : total(total), offset(std::min((page.number - 1) * SIZE, total)) {}

    /// The reply's params, with the page's rows under `key`.
    Value reply(const std::string& key, const Value& rows) const {
        return Value::record({{key, rows}, {"total", total}, {"listings", SIZE}});
    }

    Int total;
    Int offset;
};

} // namespace corvane::server
