// The copy of the input windows' entries that Cancel puts back.
#pragma once

#include "model/env_form_snapshot.h"

// The chemical window and the environment window each keep their own half;
// the halves share no field.
struct FormSnapshotRecord {
    EnvFormSnapshot Environment;
};
