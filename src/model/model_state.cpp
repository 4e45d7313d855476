/*
 * Holds the program's single ModelState, built on the first call to Model.
 */
#include "model/model_state.h"

ModelState& Model()
{
    static ModelState instance{};
    return instance;
}
