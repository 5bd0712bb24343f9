// The two exported records: the host's service table slot and the gauge
// table, and the seven routines every gauge header shares.
#include "frame/gauge.h"
#include "host/exports.h"

namespace qerolint {

// Whichever gauge the host calls them for, they hand it the root of the
// gauge at the head of the table.
void QEROLINT_HOST_CALL forward_query() { host_element_list(host_element_list_query, gauge_testgauge2k); }
void QEROLINT_HOST_CALL forward_install(uint32_t value) {
    host_element_list(host_element_list_install, gauge_testgauge2k, value);
}
void QEROLINT_HOST_CALL forward_initialise() { host_element_list(host_element_list_initialise, gauge_testgauge2k); }
void QEROLINT_HOST_CALL forward_update() { host_element_list(host_element_list_update, gauge_testgauge2k); }
void QEROLINT_HOST_CALL forward_generate(uint32_t value) {
    host_element_list(host_element_list_generate, gauge_testgauge2k, value);
}
void QEROLINT_HOST_CALL forward_draw() { host_element_list(host_element_list_draw, gauge_testgauge2k); }
void QEROLINT_HOST_CALL forward_kill() { host_element_list(host_element_list_kill, gauge_testgauge2k); }

}  // namespace qerolint

namespace {

// The host calls these around the module's life; there is nothing to do.
void QEROLINT_HOST_CALL module_initialise() {}
void QEROLINT_HOST_CALL module_deinitialise() {}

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
