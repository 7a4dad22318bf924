#pragma once
// The one installed implementation of an interface for the run: the composition root installs it,
// callers reach it through the interface's accessor. Asking before one is installed is a fault of
// the program's wiring and throws std::logic_error with the text given.
#include <stdexcept>

namespace orv {

template <class Service>
class InstalledService {
public:
    explicit constexpr InstalledService(const char* missing) : m_missing(missing) {}

    Service& Get() const {
        if (!m_service) throw std::logic_error(m_missing);
        return *m_service;
    }
    // Not owned; nullptr: none.
    void Install(Service* service) { m_service = service; }

private:
    Service* m_service = nullptr;
    const char* m_missing;
};

}  // namespace orv
