#include "startup.hpp"

int main() {
    tavren::run();
}
