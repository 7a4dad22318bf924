#pragma once
// What start-up calls of the glass equivalents (equivalents/). Callers reach it through
// Equivalents(); the composition root installs the implementation
// (shell/root/RegisterSubsystems.cpp): EquivalentsSubsystem (equivalents/EquivalentsSubsystem.h).
namespace orv {

class Recordset;

class EquivalentsService {
public:
    virtual ~EquivalentsService();

    // Builds the comparison lists of the equivalents window from the counting record set.
    virtual void LoadComparisonLists(const Recordset& recordset) = 0;
};

// The installed glass equivalents; calling it before the composition root installed them is a
// fault of the program's wiring and throws std::logic_error.
EquivalentsService& Equivalents();
// Installs the glass equivalents (not owned); nullptr: none.
void SetEquivalentsService(EquivalentsService* equivalents);

}  // namespace orv
