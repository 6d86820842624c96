#pragma once

#include "engine/core/random.h"
#include "engine/scene/world.h"

#include <span>
#include <utility>
#include <vector>

namespace toolkit {

namespace ArrayTool {

// Shuffles the elements in place and returns the same array. Walking from the last index down, each
// element swaps with one drawn from the indices below it (the top of the range excluded), so with two
// or more elements no element keeps its place: the result is always a cyclic order. Games rely on
// that (a pick bonus never leaves a prize where it was), so keep it.
template <class T>
std::span<T> RandomArray(std::span<T> array, engine::Random& random) {
    for (int i = int(array.size()) - 1; i >= 0; --i) {
        int j = random.range(0, i); // an empty range (i = 0) gives 0
        std::swap(array[std::size_t(i)], array[std::size_t(j)]);
    }
    return array;
}

// The same, drawing from the running world's generator.
template <class T>
std::span<T> RandomArray(std::span<T> array) {
    return RandomArray(array, engine::World::current().random());
}

template <class T>
std::vector<T>& RandomArray(std::vector<T>& array, engine::Random& random) {
    RandomArray(std::span<T>(array), random);
    return array;
}

template <class T>
std::vector<T>& RandomArray(std::vector<T>& array) {
    return RandomArray(array, engine::World::current().random());
}

} // namespace ArrayTool

namespace EasyArrays {

// Sets every element to `value`.
template <class T>
void Fill(std::span<T> array, const T& value) {
    for (auto& element : array)
        element = value;
}

template <class T>
void Fill(std::vector<T>& array, const T& value) {
    Fill(std::span<T>(array), value);
}

} // namespace EasyArrays
} // namespace toolkit
