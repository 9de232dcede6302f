#pragma once

#include "server/core/Area.h"
#include "stress/engine/Holdings.h"

namespace corvane::stress {

/// What a call may do to the holdings if it succeeds. It is worked out beforehand, from the arguments and the price
/// lists, and by none of the code that moves money or goods.
struct Terms {
    /// What may happen on top of `due`, where luck has a say.
    enum class Leeway {
        None,
        Transfer, ///< Things change hands, and every total stays as it is.
        Find,     ///< The caller gains goods.
        Venture,  ///< The caller gains goods, and gains or loses as much money as the reply says.
        Welcome   ///< Somebody who had nothing is given a start.
    };

    Holdings due;
    Leeway leeway = Leeway::None;
    /// It can be done only once, so the same call once more must move nothing.
    bool isClaim = false;

    /// A method that is not known here may move nothing.
    static Terms of(server::Call& call, std::string_view method, server::Handler::Arguments arguments);
};

} // namespace corvane::stress
