#include "doublet/DoubletMenuWindows.h"

#include "doublet/GraphDoublet.h"

namespace orv {

MenuWindowTable DoubletMenuWindows() {
    return {SingleMenuWindow("GraphDoublet", [] { return new GraphDoublet; })};
}

}  // namespace orv
