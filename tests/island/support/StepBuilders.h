#pragma once
#include <cstdint>

#include "tests/island/support/IslandTest.h"

// Queue rows written the way scripts are read, for golden step lists: each
// builder is one step of the script vocabulary as IslandTest::Queue shows it
// (a started timed front step shows its duration, see IslandTest::Plan).
namespace island_testing::steps {

using Step = IslandTest::Step;

inline Step Walk(int32_t x, int32_t y, int32_t speed = 100) { return {ActionType::WalkTo, x, y, 0, speed}; }
inline Step Pose(uint32_t s, int32_t posture = 0) { return {ActionType::Pose, 0, 0, s, posture}; }
inline Step Crouch(uint32_t s) { return {ActionType::Crouch, 0, 0, s, 0}; }
inline Step Work(uint32_t s) { return {ActionType::WorkAnim, 0, 0, s, 0}; }
inline Step Fidget(uint32_t s) { return {ActionType::Fidget, 0, 0, s, 0}; }
inline Step Swim(uint32_t s) { return {ActionType::Swim, 0, 0, s, 0}; }
inline Step Hide(uint32_t s) { return {ActionType::Hidden, 0, 0, s, 0}; }
inline Step Wave(uint32_t s) { return {ActionType::Wave, 0, 0, s, 0}; }
inline Step Jump(uint32_t s = 0) { return {ActionType::Jump, 0, 0, s, 0}; }
inline Step Dive() { return {ActionType::Dive, 0, 0, 0, 0}; }
inline Step Climb() { return {ActionType::Climb, 0, 0, 0, 0}; }
inline Step Face(int32_t f, int32_t h) { return {ActionType::SetFacingAndPose, f, h, 0, 0}; }
inline Step Hold(int32_t item) { return {ActionType::SetHeldItem, 0, 0, 0, item}; }
inline Step Drop() { return {ActionType::DropHeldItem, 0, 0, 0, 0}; }
inline Step Sound(int32_t id) { return {ActionType::PlaySound, 0, 0, 0, id}; }
inline Step Stop() { return {ActionType::StopSound, 0, 0, 0, 0}; }
inline Step Practise(int32_t skill) { return {ActionType::PractiseSkill, 0, 0, 0, skill}; }
inline Step Result(int32_t target) { return {ActionType::ResolveWork, 0, 0, 0, target}; }
inline Step Hint(int32_t text) { return {ActionType::HintIfSelected, 0, 0, 0, text}; }
inline Step Embrace() { return {ActionType::InteractWithVillager, 0, 0, 0, 0}; }
inline Step Heal() { return {ActionType::HealVillagerBelow, 0, 0, 0, 0}; }

}  // namespace island_testing::steps
