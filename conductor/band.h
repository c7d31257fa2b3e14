#pragma once
// Bands of values: a catalogue's diameter, a range of fills, coverages or reductions asked of a
// plan. A single value is a band of one.

namespace conductor {

// The diameter a catalogue gives: a band, or a single value as a band of one.
struct DiameterBand {
    double min_mm;
    double max_mm;
    double Middle() const { return (min_mm + max_mm) / 2; }
};

// Any other band, in the unit its user names (a share, a percentage).
struct Band {
    double min;
    double max;
    bool operator==(const Band&) const = default;
};

}  // namespace conductor
