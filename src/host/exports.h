// The module's two exported records.
#pragma once

#include "host/host.h"

extern "C" {
extern QEROLINT_EXPORT qerolint::ImportTable ImportTable;
extern QEROLINT_EXPORT qerolint::Linkage Linkage;
}
