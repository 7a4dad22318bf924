#pragma once
// The one way tests and benchmarks reach a window's controls, timers and state. A window keeps
// them in a struct of its own (its parts), which it inherits protected, names `Parts` and opens to
// TestAccess alone:
//
//     class GlassMapWindow : public Form, public ViewPort, protected GlassMapParts {
//         Q_OBJECT
//         friend struct TestAccess;
//         using Parts = GlassMapParts;
//
// and a test writes TestAccess::Parts(window).Timer1. A window derived from another with parts of
// its own has both: TestAccess::Parts(ndVd) gives the derived window's, and
// TestAccess::Parts<GlassMapWindow>(ndVd) the base's.
namespace orv {

struct TestAccess {
    template <class Window>
    static typename Window::Parts& Parts(Window& window) {
        return window;
    }
    template <class Window>
    static const typename Window::Parts& Parts(const Window& window) {
        return window;
    }
};

}  // namespace orv
