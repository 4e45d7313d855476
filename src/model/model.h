// Everything of the model: the state, the computation, the display rule and
// the message catalogue.
#pragma once

#include "model/format_num.h"
#include "model/message_catalogue.h"
#include "model/model_enums.h"
#include "model/model_state.h"
#include "model/steps.h"
