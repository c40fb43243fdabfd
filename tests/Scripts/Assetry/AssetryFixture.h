#pragma once
// A world with a running AssetryManager over a resource folder in the world's data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Paths.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve::test {

class AssetryFixture : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override {
    ResourceFolder();
    Write("Data/Looks/Red.txt", "red");
    Write("Data/Looks/Blue.txt", "blue");
    Write("Data/Looks/Green.txt", "green");
    Write("Data/Table.json", R"({"name": "Cup"})");
    manager = &Add<AssetryManager>("Assetry");
  }

  void Write(const std::string& rel, const std::string& text) { WriteResource(rel, text); }
  // Lets the worker finish and the next frame hand its results over.
  void Settle() {
    if (manager->assetLoader()) manager->assetLoader()->WaitIdle();
    Step();
  }
  // Start, then the loader's start-up answer.
  void MakeReady() {
    Step();
    Settle();
    ASSERT_TRUE(manager->ready());
  }

  const TempDir& dir = folder();
  AssetryManager* manager = nullptr;
};

}  // namespace zeve::test
