#pragma once
// A time-extension offer's bounds and extra time, as the design data has it.
namespace Nivra {

class MultiplierExtention {
public:
    float remainingMinutesMin = 0;
    float remainingMinutesMax = 0;
    float extraTime = 0;

    MultiplierExtention(float timeMin, float timeMax, float extention)
        : remainingMinutesMin(timeMin), remainingMinutesMax(timeMax), extraTime(extention) {}
};

}  // namespace Nivra
