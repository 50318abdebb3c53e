// The widget tests run over what the widget host's process shares, installed as at its start-up.

#include "TestSupport/ProgramComposition.h"
#include "Widgets/Host/HostComposition.h"

namespace {

const bool composed = TestSupport::composeBeforeTheFirstTest(&composeWidgetHost);

} // namespace
