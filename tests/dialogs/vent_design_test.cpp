#include "DialogsTestSupport.h"

#include "dialogs/VentDesign.h"
#include "graphs/SharedShellState.h"
#include "model/EnclosureDesign.h"
#include "model/VentDesign.h"

#include <cmath>
#include <numbers>

namespace orvanta::testing {
namespace {

class VentDesignTest : public DialogTest {
  protected:
    // The vented box of the test driver at the power given, and the Vent Design sheet on it.
    void OpenVentSheet(double power)
    {
        OpenDesign(3, power);
        ASSERT_TRUE(IsOpen(ResponseWindow));
        ASSERT_TRUE(Choose(kVentMenu, 1));
        QCoreApplication::processEvents();
        ASSERT_TRUE(IsOpen(VentDesignSheet));
    }
};

TEST_F(VentDesignTest, Pictures)
{
    OpenVentSheet(2);
    Grab(VentDesignSheet, "vent_circular_ported");
    Choose(VentDesignSheet, 305, 2);
    Grab(VentDesignSheet, "vent_circular_ducted");
    Key(VentDesignSheet, CharCode::Space);
    Grab(VentDesignSheet, "vent_rectangular_ported");
    Choose(VentDesignSheet, 307, 2);
    Grab(VentDesignSheet, "vent_rectangular_ducted");
}

} // namespace
} // namespace orvanta::testing
