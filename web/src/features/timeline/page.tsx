export default function TimelinePage() {
  return <h1 className="px-8 text-xl font-medium">Timeline</h1>;
}
