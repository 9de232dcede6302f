/*
 * Builds the record of one call, with its id and time.
 */
#include "framework/utils/AMFLoaderRequest.h"

#include "framework/utils/MD5.h"
#include "framework/utils/Utils.h"
#include "platform/events/Clock.h"

namespace corvane {

// The id is made from the member, since the parameter of that name has been moved from by then.
AMFLoaderRequest::AMFLoaderRequest(std::string method, Value::List params)
    : method(std::move(method)), params(std::move(params)),
      requestID(MD5::encrypt(this->method) + numberToText(Utils::randomNumber(10'000, 99'999))),
      requestTime(Clock::current().date()) {}

} // namespace corvane
