// The two exported records: the host's service table slot and the gauge table.
#include "frame/gauge_info.h"
#include "host/exports.h"

namespace {

// The host calls these around the module's life; there is nothing to do.
void module_initialise() {}
void module_deinitialise() {}

}  // namespace

extern "C" {

QEROLINT_EXPORT qerolint::ImportTable ImportTable = {
    {qerolint::import_panel_services, nullptr},
    {0, nullptr},
};

#define QEROLINT_TABLE_ENTRY(index, name, style, width) &qerolint::gauge_##name,
QEROLINT_EXPORT qerolint::Linkage Linkage = {
    qerolint::linkage_module_id,
    module_initialise,
    module_deinitialise,
    0,
    0,
    qerolint::linkage_module_version,
    {QEROLINT_GAUGE_TABLE(QEROLINT_TABLE_ENTRY) nullptr},
};
#undef QEROLINT_TABLE_ENTRY

}  // extern "C"
