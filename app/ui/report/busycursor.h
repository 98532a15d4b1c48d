#pragma once

// The application's busy cursor for as long as the object lives: work the
// user waits for (building, printing, writing a report) shows it, and every
// way out of that work, an early return included, takes it back.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
