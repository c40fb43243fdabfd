#pragma once
// Scene files name components by class name; each component type registers a maker here:
//
//   namespace Controller { ZEVE_REGISTER_COMPONENT(GameState); }   // in GameState.cpp
//
// Designer overrides for a run (--set Type.field=value) are merged into the fields of every
// component of that type that scene files or templates create.
#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactoryDecl.h"
#include "Engine/Core/FieldsRead.h"

#define ZEVE_REGISTER_COMPONENT(Type)                                                    \
  [[maybe_unused]] static const bool zeve_registered_##Type =                            \
      ::zeve::detail::FieldReader<Type>::Keep() && ::zeve::ComponentFactory::Register(       \
      #Type, [](::zeve::GameObject& go) -> ::zeve::Component& { return go.AddComponent<Type>(); }, \
      &Type::ZeveListFields)
