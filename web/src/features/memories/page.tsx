export { MemoriesPage as default } from "./MemoriesPage";
