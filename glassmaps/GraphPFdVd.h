#pragma once
// The P(F,d):V glass map "GraphPFdVd": P(F,d) against the Abbe number. It is one more
// partial-dispersion map (its row PartialMapPFd and its MapKind), whose normal line always runs
// through K7 and F2 at the analysis wavelengths and whose tag slots are squares.
#include "glassmaps/GraphPartialDispersion.h"

namespace orv {

class GraphPFdVd : public GraphPartialDispersion {
    Q_OBJECT
public:
    explicit GraphPFdVd(QWidget* parent = nullptr);

protected:
    std::optional<NormalLine> NormalLineToDraw() const override;
};

const MapKind& PFdVdKind();

}  // namespace orv
