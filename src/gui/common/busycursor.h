#pragma once

namespace Tolvane5 {

// The busy cursor for as long as the object lives, also when the work ends by an exception.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The cursor service for the calculation: busy while it runs.
void ShowBusyCursor(bool busy);

} // namespace Tolvane5
