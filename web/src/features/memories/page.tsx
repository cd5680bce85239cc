export default function MemoriesPage() {
  return <h1 className="px-8 text-xl font-medium">Memories</h1>;
}
