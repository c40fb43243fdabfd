#pragma once
// The phase of a customer's visit, read by its behaviour graph.
enum class CustomerState { WalkIn = 0, Sit = 1, ServeFood = 2, WaitForCollectDish = 3, ExitRestaurant = 4 };
