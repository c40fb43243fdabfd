#pragma once
// How patient a customer is: a Chilling one waits longer for its dish and lingers over it.
enum class CustomerType { Chilling = 0, Starving = 1 };
