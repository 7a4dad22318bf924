#pragma once
// What start-up calls of the glass equivalents (equivalents/). Callers reach it through
// GlassEquivalents(); the composition root installs the implementation
// (shell/root/RegisterSubsystems.cpp): EquivalentsService.
namespace orv {

class Recordset;

class Equivalents {
public:
    virtual ~Equivalents();

    // Builds the comparison lists of the equivalents window from the counting record set.
    virtual void LoadComparisonLists(const Recordset& recordset) = 0;
};

// The installed glass equivalents; calling it before the composition root installed them is a
// fault of the program's wiring and throws std::logic_error.
Equivalents& GlassEquivalents();
// Installs the glass equivalents (not owned); nullptr: none.
void SetEquivalents(Equivalents* equivalents);

}  // namespace orv
