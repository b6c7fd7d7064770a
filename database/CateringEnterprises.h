// The kinds of catering enterprise the water-supply norms count dishes for
// (SNiP 2.04.01-85, appendix 3; SP 30.13330.2012, appendix A): the seatings
// per seat in an hour a kind takes as a rule, and the irregularity of the
// seatings over the working day, phi.  One table for the water modules after
// SNiP and after SP.
//
// The dishes of an hour are U = 2.2 n m (n seats, m seatings per seat in an
// hour); the dishes of a working day of T hours are U T phi.

#pragma once

#include <QString>

#include <array>
#include <cmath>

namespace QuorelDatabase
{

struct CCateringKind
{
    const char* name;       // as the lists show it and the project files store it
    double seatingsPerHour; // m, as a rule
    double irregularity;    // phi
};

// In the order of the lists: café, canteen, restaurant.
inline const std::array<CCateringKind, 3>& CateringKinds()
{
    static const std::array<CCateringKind, 3> kinds = {{
        {"Открытого типа или кафе", 2.0, 0.45},
        {"Студенческая или заводская столовая", 3.0, 1.0},
        {"Ресторан", 1.5, 0.55},
    }};
    return kinds;
}

// The kind of that name (exact), or null.
inline const CCateringKind* FindCateringKind(const QString& name)
{
    for (const CCateringKind& kind : CateringKinds())
        if (name == QString::fromUtf8(kind.name))
            return &kind;
    return nullptr;
}

// The kind at a list position, or null.
inline const CCateringKind* CateringKindAt(int index)
{
    return index >= 0 && index < int(CateringKinds().size()) ? &CateringKinds()[std::size_t(index)] : nullptr;
}

// Conventional dishes of an hour, U = 2.2 n m (not rounded).
inline double CateringDishesPerHour(double seats, double seatingsPerHour)
{
    return 2.2 * seats * seatingsPerHour;
}

// Whole conventional dishes of a working day, U T phi, counted down to the
// dish (a dish part of the way is none served); the last digit's binary
// noise (6599.999999999999 for 6600) counts as the whole dish it is. 0 for
// nothing or no number, at most maximum.
inline int CateringDishesPerDay(double dishesPerHour, double hours, double irregularity, int maximum = 2147483647)
{
    const double dishes = dishesPerHour * hours * irregularity;
    if (!(dishes > 0.0))
        return 0;
    const double whole = std::floor(dishes * (1.0 + 1e-12));
    return whole >= double(maximum) ? maximum : int(whole);
}

} // namespace QuorelDatabase
