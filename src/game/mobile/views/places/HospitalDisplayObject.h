#pragma once

#include "game/mobile/views/places/StayDisplayObject.h"

namespace corvane {

/// A patient of the hospital.
class HospitalDisplayObject : public StayDisplayObject {
public:
    static constexpr std::string_view RELEASE_KEY = "hospitalized";

    HospitalDisplayObject() : StayDisplayObject({"HospitalDisplayObject", 85, RELEASE_KEY}) {}
};

} // namespace corvane
