/*
 * Checks text embeddings through dot products. Vectors of texts with content have length 1, so a
 * dot product of two of them is their cosine similarity, and the tests compare such scores.
 */
#include "engine/embedding.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace memoryd {
namespace {

float norm(const Embedding& v) {
    return std::sqrt(dot(v, v));
}

TEST(Embedding, IsUnitLengthAndDeterministic) {
    const Embedding a = embed_text("Half marathon training plan");
    EXPECT_NEAR(norm(a), 1.0F, 1e-5F);
    EXPECT_EQ(a, embed_text("Half marathon training plan"));
    // Case and punctuation do not change what a text is about.
    EXPECT_NEAR(dot(a, embed_text("half-marathon TRAINING plan!")), 1.0F, 1e-5F);
}

TEST(Embedding, EmptyTextIsTheZeroVector) {
    // Exact comparison is right here: with no words to add, nothing is rounded.
    EXPECT_EQ(norm(embed_text("")), 0.0F);
    EXPECT_EQ(norm(embed_text("the of and")), 0.0F);  // stop words carry nothing
}

TEST(Embedding, SharedWordsScoreAboveUnrelatedText) {
    const Embedding query = embed_text("lisbon flights");
    const float related = dot(query, embed_text("Compared direct flights to Lisbon for the race"));
    const float unrelated = dot(query, embed_text("Programmed a swung drum pattern at 82 bpm"));
    // The gap between the two bounds leaves room for chance overlap between unrelated words.
    EXPECT_GT(related, 0.4F);
    EXPECT_LT(std::abs(unrelated), 0.15F);
}

TEST(Embedding, SnapshotTitleAndLabelsOutweighRunningText) {
    Snapshot titled;
    titled.title = "Rust lifetimes";
    titled.summary = "Went through exercises about groceries today.";
    Snapshot mentioned;
    mentioned.title = "Groceries today";
    mentioned.summary = "Went through exercises about rust lifetimes.";
    // Both snapshots contain the query's words, one in its title and the other in its summary, so
    // their placing decides the order.
    const Embedding query = embed_text("rust lifetimes");
    EXPECT_GT(dot(query, embed_snapshot(titled)), dot(query, embed_snapshot(mentioned)));
}

}  // namespace
}  // namespace memoryd
