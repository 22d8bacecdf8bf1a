/*
 * Runs one scene fade at a time on a node made for it, with the shared canvasObject marking that
 * one is running.
 */
#include "game/core/Transition.h"

void Transition::LoadScene(SceneType sceneType, InLoad inLoad, float duration, bool isLoad) {
  // The ignored request's inLoad is dropped uncalled.
  if (canvasObject) return;
  engine::Node& node = engine::Node::Create("Transition");
  canvasObject = &node;
  node.AddComponent<Transition>().StartFade(std::string(SceneTypeName(sceneType)), duration, engine::Color{0, 0, 0, 1},
                                            std::move(inLoad), isLoad);
}
